# The clang build of the test command (build/test-clang): clang 14 with the system's libstdc++.
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
