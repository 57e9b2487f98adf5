// The files that template, title, particle and style scripts name. Only the template host can read a script, so
// each operation walks it there and takes a new one back.
#pragma once

#include "base/bytes.h"
#include "base/text.h"
#include "media/media_context.h"

namespace orvi {

struct WalkedScript {
    enum class Outcome {
        NotRun,     ///< for want of a callback or a sound module; the caller keeps its script
        Refused,    ///< the module would not load the script, or would not write it
        Rewritten,  ///< `script` takes the place of the old one
    };

    Outcome outcome = Outcome::NotRun;
    Bytes script;  ///< as the module gave it; empty unless rewritten, and possibly then

    bool HasRun() const { return outcome != Outcome::NotRun; }
    bool IsRefused() const { return outcome == Outcome::Refused; }
    bool IsRewritten() const { return outcome == Outcome::Rewritten; }
};

/// Whether the images that a packed script hands to the host also become objects of the library.
enum class RegisterImages : bool { No, Yes };

/// Asks the host for the files that are missing; in a packed project it hands over every file.
WalkedScript RelinkTemplateMedia(MediaContext& context, ByteView script);

/// For the load of a packed project: its files lie in the base folder. Runs in no other project, and needs no
/// callback.
WalkedScript RebaseTemplateMedia(MediaContext& context, ByteView script);

/// Packed: hands the files to the host, and an empty `subFolder` becomes the first folder that one is collected
/// in. Otherwise moves them to the base folder.
WalkedScript RelocateTemplateMedia(MediaContext& context, ByteView script, RegisterImages registerImages,
                                   Text* subFolder = nullptr);

/// Moves the files to the base folder or its `subFolder`, and asks the host for those that are not there.
WalkedScript RelinkTemplateMediaForProject(MediaContext& context, ByteView script, TextView subFolder);

/// The same two for the script of a style. The first registers the images that it hands over.
WalkedScript RelocateStyleScriptMedia(MediaContext& context, ByteView script);
WalkedScript RelinkStyleScriptMedia(MediaContext& context, ByteView script);

}  // namespace orvi
