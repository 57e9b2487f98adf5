#pragma once

#include "base/text.h"
#include "host/host_link.h"
#include "host/sibling_modules.h"
#include "media/media_source_table.h"
#include "media/relinker.h"
#include "platform/folder_cache.h"
#include "project/media_path.h"
#include "project/project_state.h"

namespace orvi {

/// The folders that the host sets. They survive every reset.
struct MediaFolders {
    Text base;         ///< where a packed or moved project's files lie; with its trailing separator
    Text fakeImages;   ///< what a fake-image URI stands for
    Text projectFile;  ///< missing media are looked for beside it
};

/// What the work on a project's files draws on. It owns only a cache.
struct MediaContext {
    const HostLink& host;
    SiblingModules& modules;
    ProjectState& state;
    const MediaFolders& folders;
    MediaSourceTable& sources;
    Relinker& relinker;
    mutable FolderCache listings{};  ///< so that many missing files do not each read their folder

    bool IsPacked() const { return state.traits.IsPacked(); }
    /// Whether a stored path names no file, as the host's fake-image folder reads it.
    bool NamesNoFile(TextView path) const { return orvi::NamesNoFile(folders.fakeImages, path); }
    MediaLibrary& Library() const { return state.project.m_library; }
};

}  // namespace orvi
