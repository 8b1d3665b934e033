// Small path helpers of the setup tools. Folders are plain strings, as the
// host lists and the tables keep them; '/' separates names.
#pragma once

#include <string>
#include <string_view>

namespace zendra {

std::string IncludeTrailingSlash(std::string_view Folder);
// Every trailing '/' removed, but "/" itself kept.
std::string ExcludeTrailingSlash(std::string_view Folder);
// Folder + '/' + Name, with one '/' between them.
std::string JoinPath(std::string_view Folder, std::string_view Name);
// Equal without regard to the letter case of ASCII letters (what a file
// system without case would take for one name).
bool SameNameIgnoringCase(std::string_view A, std::string_view B);
bool FileExists(const std::string& Path);
bool FolderExists(const std::string& Path);
// Both are regular files with the same bytes.
bool SameFileContent(const std::string& A, const std::string& B);

}  // namespace zendra
