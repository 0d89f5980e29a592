# The user timers and their sets: records, the import line format, the first run's sets and the
# timer state machine. Portable (no Windows header): host-tested, linked by the timer store.
add_library(lh_timer_engine STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TimerEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimerSets.cpp
)
target_link_libraries(lh_timer_engine PUBLIC lh_core)
