# cmake -DSOURCE_DIR=<src> -P CheckIncludes.cmake
# Fails when a folder includes a header from above it. The linker refuses a call upwards (cmake/Layers.cmake),
# but not the include of a header that is only inline; and it fails when a folder has no rule here, so that
# a new folder is placed in the layers too.

# Each folder, and what it may include, as a regular expression on the include path. A file belongs to the
# longest folder that holds it.
set(engine "platform|ravo/catalog|ravo/artikel|ravo/settings|ravo/network")
set(folders
    platform/common "^platform/common/"
    platform/catalog "^platform/(common|catalog)/"
    platform/host "^platform/(common|catalog|host)/"
    platform/workbook "^platform/(common|workbook)/"
    platform/ui "^platform/(common|catalog|host|ui)/"
    platform/print "^platform/(common|catalog|host|ui|print)/"
    ravo/catalog "^(platform|ravo/catalog)/"
    ravo/artikel "^(platform|ravo/catalog|ravo/artikel)/"
    ravo/settings "^(${engine})/|^ravo/module/[^/]+$"
    ravo/network "^(${engine})/|^ravo/module/[^/]+$"
    ravo/module "^(${engine})/|^ravo/module/[^/]+$"
    ravo/design "^(${engine}|ravo/design)/|^ravo/module/[^/]+$"
    ravo/plan/model "^(${engine}|ravo/design|ravo/plan/model)/|^ravo/module/[^/]+$"
    ravo/output/check "^(${engine}|ravo/design|ravo/plan/model|ravo/output/check)/|^ravo/module/[^/]+$"
    # The windows layer, and the module's entry into it.
    ravo/ui "^(platform|ravo)/"
    ravo/plan/view "^(platform|ravo)/"
    ravo/output/print "^(platform|ravo)/"
    ravo/output/export "^(platform|ravo)/"
    ravo/module/entry "^(platform|ravo)/"
    ravo/resources "^(platform|ravo)/")

set(violations "")
file(GLOB_RECURSE files "${SOURCE_DIR}/platform/*.h" "${SOURCE_DIR}/platform/*.cpp" "${SOURCE_DIR}/ravo/*.h"
     "${SOURCE_DIR}/ravo/*.cpp")
foreach(file IN LISTS files)
  file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
  set(allowed "")
  set(longest 0)
  list(LENGTH folders count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET folders ${i} folder)
    list(GET folders ${j} rule)
    string(LENGTH "${folder}" length)
    if(name MATCHES "^${folder}/" AND length GREATER longest)
      set(allowed "${rule}")
      set(longest ${length})
    endif()
  endforeach()
  if(NOT allowed)
    string(APPEND violations "\n  ${name} lies in a folder that has no place in the layers")
    continue()
  endif()
  # Quoted, and in angle brackets where the path is one of this project's.
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*(\"|<(platform|ravo|app)/)")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
    if(NOT header MATCHES "${allowed}")
      string(APPEND violations "\n  ${name} includes ${header}")
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up the layers:${violations}")
endif()
