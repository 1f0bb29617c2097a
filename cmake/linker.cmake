# Programs link with LLVM's lld where it is installed (scripts/install-deps
# installs it): a test or fuzz program links the whole static library, and
# lld does that several times faster than the default linker, most of all
# under the sanitizers. VANZO_LLD=OFF keeps the default linker.
option(VANZO_LLD "Link with lld when it is installed" ON)
if(VANZO_LLD)
  find_program(VANZO_LLD_PROGRAM ld.lld)
  if(VANZO_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
