#include "editor/map/MeshBuilderResouces.h"

namespace ottra::editor::map {

void MeshBuilderResouces::DeleteAllAssetsInFolders(std::span<const std::string_view> /*foldersPath*/) {
    // The builder writes no file, so no earlier export lies in the folders.
}

void MeshBuilderResouces::SaveResourcesToAssets(std::string_view /*matPathPrefix*/,
                                                std::string_view /*meshPathPrefix*/) const {
    // The builder writes no file: the materials and meshes live on in the objects that show them.
}

}  // namespace ottra::editor::map
