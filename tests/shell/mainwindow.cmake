# The main window and the about box, driven as a student drives them.
kestrova_add_qtest(tst_mainwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow.cpp
                   LIBS kestrova_windows kestrova_testsupport)
kestrova_add_qtest(tst_about SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_about.cpp
                   LIBS kestrova_windows kestrova_testsupport)
