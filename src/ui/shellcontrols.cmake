# Controls only the main window and the about box use: the menu tree, the toolbar in its cool bar,
# the rich-text pane, picture lists and the Symbol-font button.
target_sources(kestrova_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ImageList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RichTextBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SymbolButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Toolbar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TreeView.cpp
)
