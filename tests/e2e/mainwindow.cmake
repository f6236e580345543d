# The main window in the real program: slide the tree in, open a chapter, keep screenshots.
add_test(NAME e2e_mainwindow
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/mainwindow.sh $<TARGET_FILE:kestrova> $<TARGET_FILE:xclose>
                 ${CMAKE_CURRENT_BINARY_DIR}/artefacts)
set_tests_properties(e2e_mainwindow PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
