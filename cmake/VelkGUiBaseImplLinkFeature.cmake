# The link feature VELK_NEEDED: the library linked with --as-needed lifted for it alone, so that a
# host that references none of its symbols still loads it. Defined where Velk::GUiBaseImpl is
# linked: by the package's configuration, and by the tree for a host that adds it.
set(CMAKE_LINK_LIBRARY_USING_VELK_NEEDED "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>"
                                         "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_VELK_NEEDED_SUPPORTED TRUE)
