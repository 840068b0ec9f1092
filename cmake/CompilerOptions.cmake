# One place for the language standard, the warnings and the Qt strictness defines;
# every target of the project links zentaporix_options.
add_library(zentaporix_options INTERFACE)
target_compile_features(zentaporix_options INTERFACE cxx_std_20)
# Each compiler gets the warnings it knows.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(zentaporix_options INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
        $<$<BOOL:${ZENTAPORIX_WERROR}>:-Werror>)
elseif(MSVC)
    target_compile_options(zentaporix_options INTERFACE /W4 /permissive- $<$<BOOL:${ZENTAPORIX_WERROR}>:/WX>)
endif()
target_compile_definitions(zentaporix_options INTERFACE
    ZENTAPORIX_VERSION="${PROJECT_VERSION}"
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    # What Qt 6.4 marks deprecated does not build; Qt 6.5 and later read the first name.
    QT_DISABLE_DEPRECATED_UP_TO=0x060400
    QT_DISABLE_DEPRECATED_BEFORE=0x060400
    QT_NO_KEYWORDS)

if(ZENTAPORIX_SANITIZE)
    target_compile_options(zentaporix_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(zentaporix_options INTERFACE -fsanitize=address,undefined)
endif()
