#pragma once
// A folder that can be made full or read-only for a test. As root it is a
// small tmpfs mounted on the folder; where mounting is not allowed, a full
// disk is an injected write failure and a read-only folder is one without
// write permission (or an injected failure for root).
#include <QString>

class ShrunkenDisk {
public:
    explicit ShrunkenDisk(const QString& folder);
    ~ShrunkenDisk();
    ShrunkenDisk(const ShrunkenDisk&) = delete;
    ShrunkenDisk& operator=(const ShrunkenDisk&) = delete;

    bool isMounted() const { return mounted_; }
    // Every write fails with no space left from now on.
    void fill();
    // No file can be made in the folder from now on.
    void makeReadOnly();
    // Back to a writable folder with room.
    void restore();

private:
    QString folder_;
    QString filler_;
    bool mounted_ = false;
    bool readOnly_ = false;
};
