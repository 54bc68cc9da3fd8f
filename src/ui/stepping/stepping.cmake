# The search shown step by step: its controller and its panel.
list(APPEND LINTARA_UI_SOURCES
  stepping/searchsteps.cpp
  stepping/steppanel.cpp
)
