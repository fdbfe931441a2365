# Each tests/fuzz/<Name>Fuzz.cpp defines LLVMFuzzerTestOneInput over one kind of reader. Every build
# replays the committed corpus tests/fuzz/corpus/<Name> through it as the ctest test fuzz.<Name>,
# linked with a small replay main; with TRAINPUZZLE_FUZZ (clang) it is also the libFuzzer program
# <Name>_fuzz, for longer runs.
function(trainpuzzle_fuzz_targets)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*Fuzz.cpp)
  foreach(src ${srcs})
    get_filename_component(name ${src} NAME_WE)
    string(REGEX REPLACE "Fuzz$" "" name ${name})
    add_executable(${name}_replay ${src} ${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
    target_link_libraries(${name}_replay PRIVATE varno platform)
    add_test(NAME fuzz.${name} COMMAND ${name}_replay ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
    if(TRAINPUZZLE_FUZZ)
      add_executable(${name}_fuzz ${src})
      target_link_libraries(${name}_fuzz PRIVATE varno platform)
      target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
      target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    endif()
  endforeach()
endfunction()
