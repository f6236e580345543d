target_sources(kestrova_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PictureBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Grid.cpp
)
