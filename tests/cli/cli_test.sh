#!/bin/bash
echo skip
