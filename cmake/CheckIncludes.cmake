# cmake -DSOURCE_DIR=<src> -P CheckIncludes.cmake
# Fails when a lower folder of the module includes a header from above it. The engine's folders share one
# library, so the linker alone would not notice; includes of headers that are only inline would pass it
# in any case.

# What each folder may include, as a regular expression on the include path.
set(allowed_catalog "^(platform|ravo/catalog)/")
set(allowed_artikel "^(platform|ravo/catalog|ravo/artikel)/")
set(allowed_settings "^(platform|ravo/catalog|ravo/artikel|ravo/settings|ravo/network)/|^ravo/module/[^/]+$")
set(allowed_network "${allowed_settings}")

set(violations "")
foreach(folder catalog artikel settings network)
  file(GLOB_RECURSE files "${SOURCE_DIR}/ravo/${folder}/*.h" "${SOURCE_DIR}/ravo/${folder}/*.cpp")
  foreach(file IN LISTS files)
    # Quoted, and in angle brackets where the path is one of this project's.
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*(\"|<(ravo|app)/)")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
      if(NOT header MATCHES "${allowed_${folder}}")
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
        string(APPEND violations "\n  ${name} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up the layers:${violations}")
endif()
