# The quadratic solver window, driven as a student drives it.
kestrova_add_qtest(tst_frmquad SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frmquad.cpp
    LIBS kestrova_windows kestrova_testsupport)
