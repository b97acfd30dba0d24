# One static library per layer, built from every source under its folder but the subfolders named after
# EXCLUDE (those build a library of their own).
function(quindle_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(dir ${layer_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  quindle_warnings(${name})
endfunction()

# A test program per layer: every *.cpp under tests/<layer>/ but the subfolders named after EXCLUDE (those
# build a program of their own), linked to the libraries that follow.
function(quindle_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 tests "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(dir ${tests_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${folder}/${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${tests_UNPARSED_ARGUMENTS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    QUINDLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUINDLE_ASSET_ROOT="${QUINDLE_ASSET_ROOT}"
    QUINDLE_BUILD_DIR="${CMAKE_BINARY_DIR}"
    QUINDLE_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  quindle_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
