# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack before it makes each package (CPACK_PROJECT_CONFIG_FILE): the release's year, from the release's
# own time (SOURCE_DATE_EPOCH, else the time of the commit the build was configured at), for the installer's
# copyright.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    if("${CPACK_MORVELA_SOURCE_DATE_EPOCH}" STREQUAL "")
        message(FATAL_ERROR "No SOURCE_DATE_EPOCH and no commit time: no year for the installer's copyright")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_MORVELA_SOURCE_DATE_EPOCH})
endif()
# string(TIMESTAMP) reads SOURCE_DATE_EPOCH.
string(TIMESTAMP CPACK_MORVELA_RELEASE_YEAR "%Y" UTC)
# A signed release (scripts/build-release.sh with a key or published signatures): the installer's script hands the
# uninstaller to the signing step before packing it (MORVELA_SIGN_UNINSTALLER, see NSIS.template.in).
if(CPACK_GENERATOR STREQUAL "NSIS" AND NOT "$ENV{MORVELA_SIGN_UNINSTALLER}" STREQUAL "")
    string(APPEND CPACK_NSIS_DEFINES "\n!define MORVELA_SIGN_UNINSTALLER \"$ENV{MORVELA_SIGN_UNINSTALLER}\"")
endif()
