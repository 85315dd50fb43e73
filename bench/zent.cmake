tarvek_add_bench(bench_zent SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/zent.cpp LIBS zent tarvek_bench_memory GUI)
# The memory tests' address-space guard, for a print under a limit.
target_include_directories(bench_zent PRIVATE ${CMAKE_SOURCE_DIR}/tests/chart)
