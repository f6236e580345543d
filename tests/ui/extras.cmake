kestrova_add_qtest(test_ui_picturebox SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_picturebox.cpp LIBS kestrova_ui)
kestrova_add_qtest(test_ui_grid SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_grid.cpp LIBS kestrova_ui)
