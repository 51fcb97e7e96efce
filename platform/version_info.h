#pragma once
// The system's version services as the About box uses them: the module's file name, and the
// version resource of an executable file read back from the resources embedded in it.

class TModule;

// Copies the path of `module`'s file (the running executable for a null module) into
// `buffer`, whose `size` counts the terminating zero, and returns the number of characters
// copied. A path that does not fit whole leaves the buffer empty and returns 0: a cut path
// could name another file and show that file's version texts.
int GetModuleFileNameA(const TModule* module, char* buffer, int size);

// Converts `src` from the OEM to the ANSI character set into `dst` (which may be `src`). Both
// are UTF-8 here, so the text is copied unchanged and a path with non-ASCII characters still
// names its file. False only for a null pointer.
bool OemToCharA(const char* src, char* dst);

// The size of the buffer GetFileVersionInfoA needs for the version resource (id 1) of the
// executable at `path`, or 0 when the file cannot be read, is not an ELF file with embedded
// resources, or has no usable version resource. Sets `*handle` (if given) to 0.
unsigned long GetFileVersionInfoSizeA(const char* path, unsigned long* handle);

// Fills `data` (of `size` bytes) with the version data of the executable at `path`: the
// version block followed by narrow copies of its texts. False when there is no version
// resource or it does not fit in `size` bytes. `handle` is ignored.
bool GetFileVersionInfoA(const char* path, unsigned long handle, unsigned long size, void* data);

// Finds the value `subBlock` names in version data filled by GetFileVersionInfoA: "\" the
// fixed part, "\VarFileInfo\Translation" the translation table (binary, its length in bytes),
// "\StringFileInfo\<language and code page>\<key>" the text as narrow text with its
// terminating zero (its length in bytes, zero included). Names match without regard to
// letter case. The value lies inside `block` and lives as long as it. False, with `*value`
// and `*length` unchanged, when there is no such value or the block is malformed.
bool VerQueryValueA(const void* block, const char* subBlock, void** value, unsigned* length);
