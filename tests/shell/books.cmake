# The scrambler, the lesson-book files and their reader, the rich-text reader.
kestrova_add_qtest(tst_scrambler SOURCES tst_scrambler.cpp LIBS kestrova_core)
kestrova_add_qtest(tst_rtf SOURCES tst_rtf.cpp LIBS kestrova_core)

# The shipped books are read from the program folder, so the books must be built first.
kestrova_add_qtest(tst_books SOURCES tst_books.cpp LIBS kestrova_core kestrova_booklines)
add_dependencies(tst_books kestrova_books bookscramble)
target_compile_definitions(tst_books PRIVATE
    KESTROVA_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
    KESTROVA_PROGRAM_DIR="${KESTROVA_PROGRAM_DIR}"
    KESTROVA_BOOKSCRAMBLE="$<TARGET_FILE:bookscramble>")
