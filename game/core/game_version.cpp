namespace rw {
const char* GameVersion() { return "0.1"; }
}  // namespace rw
