# One static library per layer folder; headers are included as "folder/Name.h" from the repo root.
function(trainpuzzle_layer name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# One test executable per layer, from tests/<folder>; every test is its own ctest entry.
function(trainpuzzle_tests name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name}_tests ${srcs} ${CMAKE_SOURCE_DIR}/tests/QuietLog.cpp)
  target_link_libraries(${name}_tests PRIVATE ${name} platform GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name}_tests PRIVATE TRAINPUZZLE_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TRAINPUZZLE_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()

# One benchmark executable per layer, from bench/<folder>; built by the test command, not run.
function(trainpuzzle_benches name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name}_bench ${srcs})
  target_link_libraries(${name}_bench PRIVATE ${name} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name}_bench PRIVATE TRAINPUZZLE_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
endfunction()
