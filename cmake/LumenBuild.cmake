option(LH_BUILD_TESTS "Build the tests" ON)

if(MSVC)
  add_compile_options(/W4 /utf-8 /permissive- /EHsc)
  set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
else()
  add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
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
if(NOT LH_WEB_SITE MATCHES "^https?://([^/:\" ]+)[^\" ]*$")
  message(FATAL_ERROR "LH_WEB_SITE must be an http:// or https:// address: '${LH_WEB_SITE}'")
endif()
set(LH_WEB_HOST "${CMAKE_MATCH_1}")
if(NOT LH_UPDATE_HOST MATCHES "^[A-Za-z0-9.-]+$")
  message(FATAL_ERROR "LH_UPDATE_HOST must be a host name: '${LH_UPDATE_HOST}'")
endif()
