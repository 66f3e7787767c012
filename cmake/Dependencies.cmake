# Every dependency comes from a Debian package installed by scripts/setup.sh.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
# TLS for the HTTPS clients (cpp-httplib is built with OpenSSL) and the scripts' test
# certificates.
find_package(OpenSSL 3 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(CCD REQUIRED IMPORTED_TARGET ccd)
pkg_check_modules(SDL2TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(knotfall_deps INTERFACE)
add_library(knotfall::deps ALIAS knotfall_deps)
target_link_libraries(knotfall_deps INTERFACE
  SDL2::SDL2 glm::glm nlohmann_json::nlohmann_json CLI11::CLI11 PkgConfig::HTTPLIB
  PkgConfig::EPOXY PkgConfig::CCD PkgConfig::SDL2TTF Threads::Threads
  OpenSSL::SSL OpenSSL::Crypto)
# glm's experimental extensions (quaternion helpers, hashing) are used throughout.
target_compile_definitions(knotfall_deps INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_XYZW_ONLY)
# stb ships headers only, under /usr/include/stb.
target_include_directories(knotfall_deps SYSTEM INTERFACE /usr/include/stb)

# Bullet is only the rope benchmark's peer: nothing of the game links it.
if(KNOTFALL_BENCH AND NOT KNOTFALL_SANITIZE)
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
endif()
