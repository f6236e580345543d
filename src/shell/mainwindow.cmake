# The main window, the about box and what only they use.
target_sources(kestrova_windows PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmSpeaker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmAbout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainPictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SystemInfo.cpp
)
