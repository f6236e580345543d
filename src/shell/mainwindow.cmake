target_sources(kestrova_windows PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmSpeaker.cpp
)
