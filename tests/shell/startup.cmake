kestrova_add_qtest(test_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startup.cpp
                   LIBS kestrova_windows kestrova_testsupport)
