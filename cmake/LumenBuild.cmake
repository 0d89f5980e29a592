option(LH_BUILD_TESTS "Build the tests" ON)

if(MSVC)
  add_compile_options(/W4 /utf-8 /permissive- /EHsc)
  set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
else()
  add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  # GCC 12 at -O2 and above takes its own library's string concatenation ("'" + text) for an
  # overlapping copy and prints twenty lines of -Wrestrict about it: a false positive of that version.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
  endif()
endif()

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601 WINVER=0x0601)
  enable_language(RC)
  if(MINGW)
    # One self-contained .exe: no libstdc++/libgcc/winpthread DLLs beside it.
    add_link_options(-static -static-libgcc -static-libstdc++)
  endif()
else()
  option(LH_SANITIZE "Build the host tests with AddressSanitizer and UndefinedBehaviorSanitizer" ON)
  if(LH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

if(CMAKE_CROSSCOMPILING AND WIN32 AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/wine-run.sh ${CMAKE_BINARY_DIR})
endif()

# Resource scripts name their pictures by file name, which the build does not scan: a script is
# compiled again whenever a file under res/ changes.
file(GLOB LH_RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*.bmp ${CMAKE_SOURCE_DIR}/res/*.ico
     ${CMAKE_SOURCE_DIR}/res/*.cur ${CMAKE_SOURCE_DIR}/res/*.manifest ${CMAKE_SOURCE_DIR}/res/*.rc)
function(lh_resource_depends)
  foreach(source ${ARGN})
    if(source MATCHES "\\.rc$")
      set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${LH_RESOURCE_FILES}")
    endif()
  endforeach()
endfunction()

# A system library linked to load on its first call: the clock calls these only on a user's
# action (a sound, a link, the About window, a time sync), and under Wine each library loaded at
# start costs start-up time and brings others with it (winmm brings msacm32, shell32 brings shlwapi).
# MinGW links through a delay-import library made from cmake/delay-load/<dll>.def, which names
# the functions the programs call; the plain import library after it serves what only the tests'
# servers call. A test checks that a running clock has none of these libraries loaded.
function(lh_delay_loaded_library name dll)
  add_library(${name} INTERFACE)
  if(MSVC)
    target_link_libraries(${name} INTERFACE ${dll} delayimp)
    target_link_options(${name} INTERFACE /DELAYLOAD:${dll}.dll)
  elseif(MINGW)
    set(def ${CMAKE_SOURCE_DIR}/cmake/delay-load/${dll}.def)
    set(lib ${CMAKE_BINARY_DIR}/delay-load/lib${dll}_delay.a)
    add_custom_command(OUTPUT ${lib}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/delay-load
      COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --output-delaylib ${lib} --dllname ${dll}.dll
      DEPENDS ${def} VERBATIM)
    add_custom_target(${name}_import DEPENDS ${lib})
    add_dependencies(${name} ${name}_import)
    target_link_libraries(${name} INTERFACE ${lib} ${dll})
  else()
    target_link_libraries(${name} INTERFACE ${dll})
  endif()
endfunction()

if(WIN32)
  lh_delay_loaded_library(lh_delay_shell32 shell32)
  lh_delay_loaded_library(lh_delay_winmm winmm)
  lh_delay_loaded_library(lh_delay_version version)
  lh_delay_loaded_library(lh_delay_ws2_32 ws2_32)
endif()

# A GUI program of ours: Unicode entry point (wWinMain), GUI subsystem.
function(lh_add_program name)
  add_executable(${name} WIN32 ${ARGN})
  lh_resource_depends(${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/generated ${CMAKE_SOURCE_DIR}/res)
  if(MINGW)
    # Sections aligned in the file as in memory let the loader map the program's pages from the
    # file and share them, where a 512-byte alignment makes it copy every page into private memory.
    target_link_options(${name} PRIVATE -municode -mwindows -Wl,--file-alignment,4096)
  endif()
endfunction()

set(LH_VERSION "${PROJECT_VERSION}.0")
set(LH_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")

# The update module passes the version unquoted on its command line ("/v:" + ProductVersion): a
# blank would cut it there.
if(LH_VERSION MATCHES "[ \t]")
  message(FATAL_ERROR "ProductVersion '${LH_VERSION}' must not hold a blank")
endif()

# The maker's web site and update server. No such server exists yet, so both default to a host
# under the reserved .example domain; a release build sets its own.
set(LH_WEB_SITE "http://lumenhour.example/soft/lh/" CACHE STRING "Web site the clock opens (path /soft/lh/)")
set(LH_UPDATE_HOST "lumenhour.example" CACHE STRING "Host the update module asks for new versions")
include(${CMAKE_CURRENT_LIST_DIR}/WebSite.cmake)
lh_check_web_site("${LH_WEB_SITE}" LH_WEB_HOST)
if(NOT LH_UPDATE_HOST MATCHES "^[A-Za-z0-9.-]+$")
  message(FATAL_ERROR "LH_UPDATE_HOST must be a host name: '${LH_UPDATE_HOST}'")
endif()
