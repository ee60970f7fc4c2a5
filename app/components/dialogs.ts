// The dialog components that `app-router` renders, each of which registers
// its command when set up. They join in this order as they are built:
// action, action-add, data, edit-rule, plugin, options, form-data, data
// preview, id picker, media picker, data source, keyboard, code, data-source
// list, about, content, pack, and last the sign-in dialog.
import type { Component } from 'vue'

export const shellDialogs: Component[] = []
