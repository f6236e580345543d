# The scrambler, the lesson-book reader and the rich-text reader. The rich-text reader builds a
# QTextDocument, which lives in QtGui.
target_sources(kestrova_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Scrambler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Books.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RtfReader.cpp
)
target_link_libraries(kestrova_core PUBLIC Qt6::Gui)
