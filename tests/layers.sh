#!/bin/sh
# Fails when a lower layer includes a higher one, or an engine reaches past QtCore.
# Layers, lowest first: core < ui < windows < app. Inside ui, the rooms: runtime < controls <
# views, chart, text (the three side by side); ui/Controls.h gathers them for the windows.
src=${1:?usage: layers.sh <src folder>}
status=0
check() { # check <layer> <forbidden include pattern> <why>
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($2)" "$src/$1" 2>/dev/null)
    if [ -n "$hits" ]; then
        echo "$3:"
        echo "$hits"
        status=1
    fi
}
check core 'ui/|windows/|app/' 'engines include a higher layer'
check core 'Qt(Gui|Widgets)|Q(Widget|Painter|Color|Font|Image|Pixmap|TextDocument|TextCursor|TextBlock|Application|GuiApplication)\b' 'engines reach past QtCore'
check ui 'windows/|app/' 'the window runtime includes a higher layer'
check ui/runtime 'ui/(controls|views|chart|text)/|ui/Controls\.h' 'the window runtime includes a control'
check ui/controls 'ui/(views|chart|text)/|ui/Controls\.h' 'a control includes a view'
check ui/views 'ui/(chart|text)/|ui/Controls\.h' 'a view includes a neighbouring room'
check ui/chart 'ui/(views|text)/|ui/Controls\.h' 'the chart includes a neighbouring room'
check ui/text 'ui/(views|chart)/|ui/Controls\.h' 'the text room includes a neighbouring room'
check windows 'app/' 'a window includes the program entry'
[ $status -eq 0 ] && echo "layers hold"
exit $status
