# Run by CPack on the staged files, before it packs them: strips the
# programs as Debian's dh_strip does, which also drops the compiler's
# .comment and .note sections that a plain strip leaves behind.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CPACK_WALL_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
            ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
