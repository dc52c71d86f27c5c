# Installs the build into a fresh prefix, as the package does into /usr, checks that every
# part is where the desktop and the program look for it, and runs the installed programs
# from there: --version of each, and quarnel-problems on the installed example problems.
#   cmake -DBUILD=<build> -DPREFIX=<prefix> -DID=<id> -DVERSION=<x.y.z> -DPROGRAMS=<list>
#         -P install_test.cmake

function(fail what)
  message(FATAL_ERROR "${what}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  fail("cmake --install failed (${status}):\n${out}${err}")
endif()

set(expected
    share/quarnel/media/quarnel.gif
    share/quarnel/media/disc_1.gif
    share/quarnel/media/sounds/clack.wav
    share/quarnel/Input/Towers.txt
    share/quarnel/Input/debriefing.txt
    share/applications/${ID}.desktop
    share/metainfo/${ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${ID}.svg
    share/icons/hicolor/48x48/apps/${ID}.png
    share/icons/hicolor/256x256/apps/${ID}.png)
foreach(program ${PROGRAMS})
  list(APPEND expected bin/${program} share/man/man1/${program}.1)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    fail("not installed: ${file}")
  endif()
endforeach()

# Every program in bin/ has its manual page and answers --version with the package's version,
# also where there is no display (a terminal over ssh).
file(GLOB installed RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
foreach(program ${installed})
  if(NOT EXISTS ${PREFIX}/share/man/man1/${program}.1)
    fail("${program} has no manual page")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          ${PREFIX}/bin/${program} --version RESULT_VARIABLE status OUTPUT_VARIABLE out)
  if(program STREQUAL quarnel)
    set(name Quarnel)
  else()
    set(name ${program})
  endif()
  if(NOT status EQUAL 0 OR NOT out STREQUAL "${name} ${VERSION}\n")
    fail("${program} --version answered (${status}) '${out}', not '${name} ${VERSION}'")
  endif()
endforeach()

file(READ ${PREFIX}/share/metainfo/${ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  fail("the metainfo has no release ${VERSION}")
endif()
file(READ ${PREFIX}/share/applications/${ID}.desktop entry)
if(NOT entry MATCHES "\nExec=quarnel\n" OR NOT entry MATCHES "\nIcon=${ID}\n")
  fail("the desktop entry does not start bin/quarnel with the icon ${ID}")
endif()

execute_process(COMMAND ${PREFIX}/bin/quarnel-problems ${PREFIX}/share/quarnel/Input/Towers.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "\n24 problems, 24 OK, 0 wrong\n$")
  fail("installed quarnel-problems on the installed Towers.txt (${status}):\n${out}${err}")
endif()
