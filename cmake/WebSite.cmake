# The maker's web site is compiled into the clock, which hands it to the shell only when it is an
# address a browser opens (IsWebAddress, clock/core/WebAddress.h): http:// or https://, a host,
# and no blank, control character, quote, "<", ">" or backslash. An address it refuses would make
# the web action do nothing, so the build refuses it first; a quote or a backslash would also
# break the string literal it is compiled into. The host goes into host_var.
function(lh_check_web_site address host_var)
  set(refused "\"<>\\")
  foreach(code RANGE 1 32)
    string(ASCII ${code} c)
    string(APPEND refused "${c}")
  endforeach()
  string(ASCII 127 c)
  string(APPEND refused "${c}")
  string(LENGTH "${refused}" count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(SUBSTRING "${refused}" ${i} 1 c)
    string(FIND "${address}" "${c}" at)
    if(at GREATER_EQUAL 0)
      message(FATAL_ERROR "LH_WEB_SITE must not hold a blank, control character, quote, '<', '>' or backslash: '${address}'")
    endif()
  endforeach()
  if(NOT address MATCHES "^https?://([^/:?#]+)")
    message(FATAL_ERROR "LH_WEB_SITE must be an http:// or https:// address with a host: '${address}'")
  endif()
  set(${host_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Run as a script (cmake -P WebSite.cmake), the check alone on the environment's LH_WEB_SITE, for
# the tests: the environment hands every character on, where -D drops trailing blanks.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  lh_check_web_site("$ENV{LH_WEB_SITE}" host)
  message(STATUS "${host}")
endif()
