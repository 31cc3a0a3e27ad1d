#!/bin/sh
# Regenerates the tiny clips the audio tests play. Needs sox.
set -e
cd "$(dirname "$0")"
sox -n -r 22050 -b 16 -c 1 blip_250ms.wav synth 0.25 sine 880 fade 0.005 0.25 0.02
sox -n -r 22050 -b 16 -c 1 tone_500ms.wav synth 0.5 sine 440 fade 0.005 0.5 0.02
sox -n -r 22050 -c 1 hum_400ms.ogg synth 0.4 sine 220 fade 0.005 0.4 0.02
