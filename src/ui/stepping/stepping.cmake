# The search shown step by step: its controller and its panel; the window's
# words for the searches and the table of "Bandingkan".
list(APPEND LINTARA_UI_SOURCES
  stepping/algorithmtexts.cpp
  stepping/comparedialog.cpp
  stepping/searchcomparison.cpp
  stepping/searchsteps.cpp
  stepping/steppanel.cpp
)
