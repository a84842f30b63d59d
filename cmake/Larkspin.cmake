# Shared build helpers.

# Every target of the project compiles with these warnings; CI makes them errors.
option(LARKSPIN_WARNINGS_AS_ERRORS "Turn compiler warnings into errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
if(LARKSPIN_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# A fuzzing build (clang only): every library is instrumented for coverage and
# checked by the address and undefined-behaviour sanitizers, so libFuzzer sees
# inside the code it tests, not only its own harness. tools/fuzz.sh uses it.
option(LARKSPIN_FUZZ "Instrument every target for libFuzzer (clang only)" OFF)
if(LARKSPIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LARKSPIN_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# A sanitizer build: every target checked by the address and undefined-behaviour
# sanitizers, any undefined behaviour fatal. tools/sanitize.sh uses it.
option(LARKSPIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LARKSPIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The distribution's hardening: stack protector, checked string and memory
# functions, position-independent programs and a read-only relocation table
# bound at start. The sanitizer and fuzzing builds bring their own checks.
option(LARKSPIN_HARDENING "Build with the usual hardening flags of a distribution" ON)
if(LARKSPIN_HARDENING AND NOT LARKSPIN_SANITIZE AND NOT LARKSPIN_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  # Checked functions need the optimiser; a compiler that sets its own level is overruled.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>" "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# A library of the pure core: plain C++, no Qt.
function(larkspin_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# A library of the Qt side.
function(larkspin_qt_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A GoogleTest executable registered with CTest.
function(larkspin_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A QTest executable (windows driven offscreen) registered with CTest.
function(larkspin_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LARKSPIN_TEST_PROGRAM_DIR=${LARKSPIN_PROGRAM_DIR}"
    TIMEOUT 600)
endfunction()

# Fails the configure step when a core target reaches Qt through its link graph.
function(_larkspin_collect_links target out)
  set(seen ${${out}})
  if(target IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${target})
  if(TARGET ${target})
    get_target_property(libs ${target} LINK_LIBRARIES)
    get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs ilibs)
      if(lib AND NOT lib MATCHES "NOTFOUND$" AND NOT lib MATCHES "^\\$<")
        _larkspin_collect_links(${lib} seen)
      endif()
    endforeach()
  endif()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(larkspin_check_no_qt)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "larkspin_check_no_qt: no target '${target}'")
    endif()
    set(reached "")
    _larkspin_collect_links(${target} reached)
    foreach(lib IN LISTS reached)
      if(lib MATCHES "^Qt[0-9]*::")
        message(FATAL_ERROR "Core library '${target}' must not link Qt, but reaches ${lib}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Adds every sub-folder that has a CMakeLists.txt, so each group of tests,
# benchmarks or tools lives in its own folder without a central list.
function(larkspin_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
