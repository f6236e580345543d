# The month calendar of the diary window.
target_sources(kestrova_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Calendar.cpp)
