// The program's own resources, kept in Qt's resource system: resource NAME
// of type TYPE is the file ResourceRoot() + "TYPE/NAME", for example
// ":/JPEG/2" for the photograph and ":/COORDS/1" for its crop rectangle.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class TPicture;

// ":/" unless another root was set.
QString ResourceRoot();
// Looks the resources up under root (a resource or file folder ending in
// '/'); an empty root restores ":/". Tests point it at damaged copies.
void SetResourceRoot(const QString& root);

// The bytes of a resource, or nothing when it is missing or unreadable.
std::optional<QByteArray> FindResource(const QString& type, const QString& name);

// Fills picture with a JPEG image of the "JPEG" resource name (or id). The
// compressed data is taken over and its header read; nothing is decoded
// yet. Throws std::runtime_error when the resource is missing or is no JPEG
// image; picture is then left as it was.
void LoadJPEGResource(const QString& name, TPicture& picture);
void LoadJPEGResource(int id, TPicture& picture);
