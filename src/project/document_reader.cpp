/*
 * Fills a `ProjectState` from a parsed project document, asking the host along the way whether to
 * go on. The root's attributes come first, then its children in document order, and last a reduced
 * copy of the document is stored in the state. `ReadKeyframeSetting` works on that copy, so it has
 * an effect only after a load that stored one. The memory for the parsed tree and for the copy is
 * charged to the budget in the state.
 */
#include "project/document_reader.h"

#include <algorithm>
#include <cstddef>

#include "base/number_text.h"
#include "base/saturating.h"
#include "project/elements/host_data_xml.h"
#include "project/elements/information_xml.h"
#include "project/elements/library_xml.h"
#include "project/elements/project_xml.h"
#include "project/elements/title_xml.h"
#include "xml/helper.h"

namespace orvi {
namespace {

constexpr std::int32_t kFirstRegisteredLayoutVersion = 600;

// These versions always had lip sync, and do not say so.
constexpr std::int32_t kFirstLipSyncVersion = 1200;
constexpr std::int32_t kLastLipSyncVersion = 1499;

// Version 450 sets `since0300`, clears `since0500` and drops the registered layout. The traits are
// written before the check, so they also hold the version of a refused document.
bool ReadVersion(ProjectState& state, const HostLink& host, std::int32_t version) {
    state.traits.version = version;
    state.traits.since0300 = version >= 300;
    state.traits.since0500 = version >= 500;
    if (version > kCurrentVersion) {
        host.CallHost(HostCallback_LoadRefused);
        return false;
    }
    if (version < kFirstRegisteredLayoutVersion) {
        // The flag is only cleared here; a newer version leaves it as the caller set it.
        state.registeredLayout = false;
    }
    if (version >= kFirstLipSyncVersion && version <= kLastLipSyncVersion) {
        // Attributes are read before children, so this is in place when `ReadInformation` runs.
        state.project.m_info.bEnableLipsSync = 1;
    }
    return true;
}

bool ReadProjectType(ProjectState& state, const HostLink& host, std::uint32_t type) {
    const bool isKnown = type <= ProjectType_Legacy;
    if (isKnown) {
        state.traits.projectType = type;
    }
    // An unknown type is reported to the host as 0 and leaves the stored one alone. The host
    // refuses the load by answering 0; without a callback every type is accepted.
    return !host.HasCallback() || host.SendNumber(HostCallback_ProjectType, isKnown ? type : 0) != 0;
}

bool ReadProjectAttributes(ProjectState& state, const HostLink& host, XmlNode project) {
    // The state may come from an earlier load, and a document without a version does not reach
    // `ReadVersion`, which sets the first two.
    state.traits.since0300 = false;
    state.traits.since0500 = false;
    state.traits.fixedLayoutBuilt = false;

    bool hasAttributes = false;
    for (const XmlAttribute attribute : project.Attributes()) {
        hasAttributes = true;
        if (attribute.Is(kVersionAttribute) && !ReadVersion(state, host, ParseInt(attribute.Value()))) {
            return false;
        }
        if (attribute.Is(kProjectTypeAttribute) &&
            !ReadProjectType(state, host, ParseUInt(attribute.Value()))) {
            return false;
        }
    }
    // The oldest projects name no version.
    if (!hasAttributes) {
        state.registeredLayout = false;
    }
    return true;
}

bool HostAcceptsInformation(const HostLink& host, ORVI_PROJECT_INFO& info) {
    // An answer of 0 refuses the project, and the host is then told of the refusal as well.
    if (host.HasCallback() && host.CallHost(HostCallback_InformationRead, &info) == 0) {
        host.CallHost(HostCallback_LoadRefused);
        return false;
    }
    return true;
}

bool ReadProjectChildren(ProjectState& state, const HostLink& host, XmlNode project) {
    for (const XmlNode child : project.Children()) {
        if (child.Is(kInformationElement)) {
            // The phase is set before the element is read, so that it is right for whatever runs
            // during the reading.
            state.traits.loadPhase = LoadPhase::Information;
            ReadInformation(child, state);
            // A refusal ends the loop, so elements after this one are not read.
            if (!HostAcceptsInformation(host, state.project.m_info)) {
                return false;
            }
        } else if (child.Is(kLibraryElement)) {
            state.traits.loadPhase = LoadPhase::LibraryAndTitle;
            ReadLibrary(child, state.project.m_library, state.budget);
        } else if (child.Is(kTitleElement)) {
            state.traits.loadPhase = LoadPhase::LibraryAndTitle;
            ReadTitle(child, state);
        }
    }
    return true;
}

/// A copy in which LIBRARY and TITLE, which are nearly all of a document, are left empty to mark their place.
/// It lasts as long as the load, so what it copies is paid for from the load's budget.
XmlTree SkeletonOf(XmlNode project, LoadBudget& budget) {
    const LoadBudget::ElementScope building(&budget, kProjectElement);
    // Text and comments between the elements are not kept either.
    const auto isKept = [](XmlNode child) {
        return child.IsElement() && !child.Is(kLibraryElement) && !child.Is(kTitleElement);
    };
    std::size_t bytes = 0;
    for (const XmlNode child : project.Children()) {
        // A saturating sum stays at the maximum where a wrapped one would look small to the
        // budget.
        bytes = SaturatingAdd(bytes, isKept(child) ? CXMLHelper::CopyBytes(child) : 0);
    }
    // Charged before the copying starts, so the budget is asked before the memory is used.
    budget.Take(bytes);

    XmlTree skeleton;
    const XmlNode root = CXMLHelper::AppendChild(skeleton.Document(), project.Name());
    CXMLHelper::CopyAttributes(root, project);
    for (const XmlNode child : project.Children()) {
        if (isKept(child)) {
            CXMLHelper::AppendCopy(root, child);
        } else if (child.IsElement()) {
            // Only the name is copied, without attributes or content, so the order of the elements
            // stays that of the document.
            CXMLHelper::AppendChild(root, child.Name());
        }
    }
    return skeleton;
}

}  // namespace

HRESULT ReadProjectDocument(ProjectState& state, const HostLink& host, XmlTree tree) {
    // The tree's size has to be read before the tree is moved away in the next call.
    LoadBudget budget(tree.ParsedBytes());
    return ReadProjectDocument(state, host, std::move(tree), std::move(budget));
}

HRESULT ReadProjectDocument(ProjectState& state, const HostLink& host, XmlTree tree, LoadBudget budget) {
    state.traits.legacyBinary = false;
    // Dropped first, so that a load that fails or finds another root element does not leave the
    // copy of an earlier document behind.
    state.document.reset();
    // The budget must be in the state before the scope below takes its address.
    state.budget = std::move(budget);
    {
        // The parsed document stays while its records are read.
        const LoadBudget::ElementScope building(&state.budget, kProjectElement);
        // An allowance in proportion to the file's size is free, and only the excess is charged.
        // With 5000 bytes free, a tree of 8000 costs 3000 and one of 4000 costs nothing.
        const std::size_t free =
            SaturatingMultiply(tree.ParsedBytes(), std::size_t{LoadBudget::kDocumentBytesPerFileByte});
        // The minimum keeps the unsigned subtraction from wrapping when the tree is smaller than
        // the allowance.
        state.budget.Take(tree.NodeBytes() - std::min(tree.NodeBytes(), free));
    }

    const XmlNode project = tree.Root();
    // Another root element is no error: the result is `S_OK`, and the missing `state.document` is
    // what tells it apart.
    if (!project.Is(kProjectElement)) {
        return S_OK;
    }
    // The attributes must come first, as they set the version traits and may refuse the load
    // before any child is read.
    if (!ReadProjectAttributes(state, host, project) || !ReadProjectChildren(state, host, project)) {
        return E_FAIL;
    }
    // The tree goes when this function returns, so what is needed later has to be copied out of
    // it.
    state.document = SkeletonOf(project, state.budget);
    return S_OK;
}

void ReadKeyframeSetting(ProjectState& state) {
    if (state.document) {
        // The setting is looked for in the root's last child alone, so the copy must keep the
        // order of the children. If LIBRARY or TITLE is last, this is its empty placeholder.
        ReadInfoBuffer(state.document->Root().LastChild(), state.hostData, InfoBuffer_KeyframeSetting);
    }
}

}  // namespace orvi
