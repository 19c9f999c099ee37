# Debian's compiler and linker hardening, as dpkg-buildflags gives it for a package build:
# fortified libc calls, stack protector, format checks, and a read-only relocation table
# bound at start (bindnow, which only "hardening=+all" asks for).
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(debian_build_flags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(CPPFLAGS cppflags)
debian_build_flags(CXXFLAGS cxxflags)
debian_build_flags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
string(JOIN " " shown ${cppflags} ${cxxflags} ${ldflags})
message(STATUS "Debian build flags: ${shown}")
