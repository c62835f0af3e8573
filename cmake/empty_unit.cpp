// Keeps a library buildable while its folder has no other source.
