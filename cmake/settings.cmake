# The build settings: hosts, keys and passwords. Override one with -DNAME=value.
set(QUORVEL_ARCHIVE_PASSWORD "quorvel" CACHE STRING "Password of the first-run resource archive")
