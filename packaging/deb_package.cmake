# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack (its External generator) once the installation is staged:
# makes the Debian package from the staged files with dpkg's own tools, as a
# Debian package build does, so that the package depends on nothing of the
# builder but the sources and the toolchain:
#   modes    directories 0755, files 0644 or, executables, 0755, whatever the
#            umask under which they were built or staged;
#   times    every file dated SOURCE_DATE_EPOCH, or the changelog's date;
#   control  dpkg-gencontrol: the version from packaging/changelog, the
#            libraries dpkg-shlibdeps finds, and Installed-Size counted from
#            the files' own sizes, never from the filesystem's directory sizes;
#   archive  dpkg-deb --root-owner-group, whose ar headers and tar entries
#            carry fixed owners and modes.
# Reads CPACK_TEMPORARY_DIRECTORY (the staged tree) and the TAVROLO_DEB_*
# settings of cpack_options.cmake; sets CPACK_EXTERNAL_BUILT_PACKAGES.

include(${TAVROLO_DEB_SOURCE_DIR}/source_date_epoch.cmake)
tavrolo_file_epoch(file_epoch ${TAVROLO_DEB_RELEASE_EPOCH})

foreach(tool dpkg-shlibdeps dpkg-gencontrol dpkg-deb chmod find touch)
    string(MAKE_C_IDENTIFIER ${tool} name)
    find_program(${name}_program ${tool} REQUIRED NO_CACHE)
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(work ${CPACK_TOPLEVEL_DIRECTORY}/deb)
# Where dpkg-shlibdeps expects a package's files.
set(root ${work}/debian/${CPACK_PACKAGE_NAME})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/debian)
file(COPY ${CPACK_TEMPORARY_DIRECTORY}/ DESTINATION ${root})
file(COPY_FILE ${TAVROLO_DEB_CONTROL} ${work}/debian/control)

# u=rwX,go=rX: 0755 for directories and for files with any execute bit,
# 0644 for all other files.
run(${chmod_program} -R u=rwX,go=rX ${root})

# An empty DEBIAN/ marks the package's root for dpkg-shlibdeps, and
# dpkg-gencontrol counts it as a Debian package build does.
file(MAKE_DIRECTORY ${root}/DEBIAN)
run(${chmod_program} 0755 ${root}/DEBIAN)
file(GLOB_RECURSE programs LIST_DIRECTORIES false RELATIVE ${work} ${root}${TAVROLO_DEB_PROGRAM_DIR}/*)
list(TRANSFORM programs PREPEND -e)
run(${dpkg_shlibdeps_program} -T${work}/substvars ${programs})
run(${dpkg_gencontrol_program} -l${TAVROLO_DEB_CHANGELOG} -c${work}/debian/control
    -T${work}/substvars -f${work}/files -P${root} -O${work}/control)

file(COPY_FILE ${work}/control ${root}/DEBIAN/control)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(REMOVE_ITEM files DEBIAN/control)
list(SORT files)
set(md5sums "")
foreach(file IN LISTS files)
    file(MD5 ${root}/${file} sum)
    string(APPEND md5sums "${sum}  ${file}\n")
endforeach()
file(WRITE ${root}/DEBIAN/md5sums "${md5sums}")
run(${chmod_program} 0644 ${root}/DEBIAN/control ${root}/DEBIAN/md5sums)
run(${find_program} ${root} -exec ${touch_program} -h -d @${file_epoch} {} +)

# Debian's own file name: package_version_architecture.deb, the version
# without its epoch.
file(STRINGS ${work}/control fields REGEX "^(Package|Version|Architecture): ")
foreach(field IN LISTS fields)
    string(REGEX MATCH "^([A-Za-z]+): (.*)$" _ "${field}")
    set(control_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
string(REGEX REPLACE "^[0-9]+:" "" file_version "${control_Version}")
set(deb ${CPACK_TOPLEVEL_DIRECTORY}/${control_Package}_${file_version}_${control_Architecture}.deb)
# One compressor thread on every builder: xz lays out its stream otherwise
# with one thread than with several, and builders differ in cores.
set(ENV{SOURCE_DATE_EPOCH} ${file_epoch})
run(${dpkg_deb_program} --root-owner-group --threads-max=1 -Zxz --build ${root} ${deb})
set(CPACK_EXTERNAL_BUILT_PACKAGES ${deb})
