// Writing one generated file, creating its folder; any failure stops the generator.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

void writeOutputFile(const QString& path, const QByteArray& data);
void writeOutputPng(const QString& path, const QImage& image);
