#!/bin/sh
# Runs a compiler through ccache, so that several work trees share what they compile.
# Usage: cached-compile.sh SOURCE_DIR COMPILER ARGUMENT...
export CCACHE_BASEDIR="$1" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
shift

# ccache would take an outdated precompiled header for an input of its successor, and no two trees would agree.
for argument; do
    case $argument in *.gch) rm -f "$argument" ;; esac
done
exec ccache "$@"
