# The quadratic solver window and its parabola drawing.
target_sources(kestrova_windows PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmQuad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParabolaDrawing.cpp
)
