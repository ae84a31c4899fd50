# ornis_library(NAME <name> DEPENDS <libs...> [QT <Qt components>] [LIBS <other libs>])
# Builds src/<name> as the static library ornis_<name>. Sources are every
# .cpp/.h in the folder (and its subfolders), so adding a file needs no edit here.
function(ornis_library)
  cmake_parse_arguments(L "" "NAME" "DEPENDS;QT;LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
  if(NOT _src)
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/empty.cpp" "")
    set(_src "${CMAKE_CURRENT_BINARY_DIR}/empty.cpp")
  endif()
  add_library(ornis_${L_NAME} STATIC ${_src})
  target_include_directories(ornis_${L_NAME} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  foreach(_d IN LISTS L_DEPENDS)
    target_link_libraries(ornis_${L_NAME} PUBLIC ornis_${_d})
  endforeach()
  foreach(_q IN LISTS L_QT)
    target_link_libraries(ornis_${L_NAME} PUBLIC Qt6::${_q})
  endforeach()
  if(L_LIBS)
    target_link_libraries(ornis_${L_NAME} PUBLIC ${L_LIBS})
  endif()
endfunction()

# ornis_test(NAME <name> SOURCES <files...> LIBS <ornis libs...>)
# One GoogleTest executable, registered with CTest. Tests run headless.
function(ornis_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;EXTRA" ${ARGN})
  add_executable(test_${T_NAME} ${T_SOURCES})
  foreach(_l IN LISTS T_LIBS)
    target_link_libraries(test_${T_NAME} PRIVATE ornis_${_l})
  endforeach()
  target_link_libraries(test_${T_NAME} PRIVATE GTest::gtest GTest::gmock ornis_testsupport ${T_EXTRA})
  target_compile_definitions(test_${T_NAME} PRIVATE
    ORNIS_SHARED_DIR="${ORNIS_SHARED_DIR}"
    ORNIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ORNIS_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_compile_options(test_${T_NAME} PRIVATE -include "${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h")
  add_test(NAME ${T_NAME} COMMAND test_${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 900)
endfunction()
