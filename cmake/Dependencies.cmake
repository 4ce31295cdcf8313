# The libraries of scripts/packages.txt, gathered in one target. The linker keeps only those that a program uses.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Packaged REQUIRED IMPORTED_TARGET
    luajit protobuf
    sdl2 glesv2 freetype2 imgui stb tinygltf theoradec theoraenc ogg opencore-amrnb
    liblz4 liblzma zlib libzip libarchive libcrypto libcurl
    fmt libpcre2-8 libutf8proc)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib libssl libcrypto)

add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE PkgConfig::Packaged Threads::Threads)
target_compile_definitions(dependencies INTERFACE FMT_SHARED GLM_FORCE_CTOR_INIT MSGPACK_NO_BOOST)

# The Lua modules' .pc files are unusable, and Bullet's links more than ray casts need.
foreach(name lua5.1-cjson lua5.1-lpeg lua5.1-compat53-string BulletCollision LinearMath)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(dependencies INTERFACE ${${name}_LIBRARY})
endforeach()
find_path(Bullet_INCLUDE_DIR btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
target_include_directories(dependencies SYSTEM INTERFACE ${Bullet_INCLUDE_DIR})
