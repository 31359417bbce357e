# The release date that the window's caption and the manual pages show, from the build
# rather than a literal: SOURCE_DATE_EPOCH when the environment sets it (reproducible
# builds), else the time of the last commit, else the time of configuring.
#   MK61X_SOURCE_DATE_EPOCH  seconds since 1970, UTC
#   MK61X_RELEASE_DATE       YYYY-MM-DD, UTC
#   MK61X_RELEASE_DATE_RFC2822  the same instant as a Debian changelog writes it
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(MK61X_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
      set(MK61X_SOURCE_DATE_EPOCH ${commit_time})
      # A new commit configures again, so the date follows it.
      if(EXISTS ${git_dir}/logs/HEAD)
        set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
      endif()
    endif()
  endif()
  if(NOT MK61X_SOURCE_DATE_EPOCH)
    string(TIMESTAMP MK61X_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()

# string(TIMESTAMP) reads the instant from SOURCE_DATE_EPOCH when it is set.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${MK61X_SOURCE_DATE_EPOCH})
string(TIMESTAMP MK61X_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP MK61X_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(saved_epoch STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
else()
  set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
endif()
message(STATUS "mk61x ${PROJECT_VERSION}, released ${MK61X_RELEASE_DATE}")
